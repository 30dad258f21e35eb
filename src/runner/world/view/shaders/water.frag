// The sea: ripples, which glitter on the path to the sun.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

void MAIN()
{
    // Both waves repeat within a chunk's length, so that chunks join without a seam.
    vec2 at = vPattern.xy * 0.10472;
    float swell = sin(at.y * 4.0 + 2.0 * sin(at.x * 2.3 + time * 0.7));
    float crest = smoothstep(0.5, 0.7, swell * sin(at.x * 5.0 + at.y + time));
    float path = max(1.0 - 6.0 * abs(vSight.x / max(vSight.z, 1.0) - sunDirection.x / sunDirection.z), 0.0);
    vec3 colour = vColour.rgb * (1.0 + 0.05 * swell)
                + pixelLights * (crest * 0.22 * vSheen.rgb + sunColour * path * path * (0.25 + 0.6 * crest));
    FRAGCOLOR = vec4((grading * vec4(colour * vHaze.a + vHaze.rgb, 1.0)).rgb, 1.0);
}
