// The sky and what hangs in it.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

void MAIN()
{
    FRAGCOLOR = vec4((grading * vec4(vColour.rgb * vHaze.a + vHaze.rgb, 1.0)).rgb, 1.0);
}
