// Halos, shadows, wires and rain, with premultiplied alpha.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

void MAIN()
{
    float inner = max(1.0 - length(vPattern.xy), 0.0);
    float amount = vColour.a * mix(min(2.2 * inner, 1.0), inner * inner, vPattern.z);
    vec3 colour = vColour.rgb * vHaze.a + vHaze.rgb * vPattern.w;
    FRAGCOLOR = vec4((grading * vec4(colour, vPattern.w)).rgb, vPattern.w) * amount;
}
