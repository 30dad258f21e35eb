// Plain surfaces, and walls with windows.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

void MAIN()
{
    vec2 blur = fwidth(vPattern.xy) + 0.0001;
    vec2 offCentre = abs(fract(vPattern.xy) - 0.5);
    vec2 pane = clamp((vPattern.zw - offCentre) / blur + 0.5, 0.0, 1.0);
    // Windows smaller than a pixel merge instead of shimmering.
    pane = mix(pane, max(2.0 * vPattern.zw, 0.0), clamp(2.0 * blur - 0.5, 0.0, 1.0));

    vec2 room = floor(vPattern.xy);
    float luck = fract(dot(room, vec2(0.3183, 0.5437)) + fract(room.x * room.y * 0.1731));
    float lit = step(luck, 0.55 * vSheen.a);
    vec3 glass = mix(vColour.rgb * 0.2 + vSheen.rgb * (0.24 + 0.2 * luck), vec3(1.0, 0.72 + 0.4 * luck, 0.36 + luck), lit);

    vec3 colour = mix(vColour.rgb, glass, pane.x * pane.y);
    FRAGCOLOR = vec4((grading * vec4(colour * vHaze.a + vHaze.rgb, 1.0)).rgb, 1.0) * vColour.a;
}
