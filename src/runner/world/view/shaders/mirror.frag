// A rear-view mirror: the sky and a road that runs away, without drawing the world twice.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

void MAIN()
{
    vec2 at = vPattern.xy;
    float below = max(0.12 - at.y, 0.001);
    float x = abs(at.x * 2.4 / below + eye.x);
    float dash = step(abs(x - 6.0), 0.35) * step(fract(0.5 / below - travelled / 30.0), 0.5);
    vec3 ground = mix(x < 12.6 ? street : footpath, vec3(1.0), dash + step(x, 0.2)) * vColour.rgb;
    vec3 sky = tunnel.x < 0.0 && tunnel.y > 0.0 ? vec3(0.3, 0.17, 0.14) : mix(horizon, skyMiddle, at.y);
    vec3 colour = mix(sky, ground, smoothstep(0.0, 0.22, below));
    colour += 0.1 * step(abs(at.x + 0.6 * at.y - 0.45), 0.14);
    FRAGCOLOR = vec4((grading * vec4(colour, 1.0)).rgb, 1.0);
}
