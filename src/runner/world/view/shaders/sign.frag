// Lettering from the sign sheet.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

void MAIN()
{
    vec3 colour = texture(sheet, vPattern.xy, -0.6).rgb * vColour.rgb;
    FRAGCOLOR = vec4((grading * vec4(colour * vHaze.a + vHaze.rgb, 1.0)).rgb, 1.0) * vColour.a;
}
