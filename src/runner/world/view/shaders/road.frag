// Asphalt with its markings, the pools of the street lamps and the headlight's beam.

VARYING vec4 vColour;
VARYING vec4 vHaze;
VARYING vec4 vPattern;
VARYING vec4 vSheen;
VARYING vec3 vSight;

// How much of a pixel `blur` wide is covered by a stripe that lies `away` from it.
float stripe(float away, float halfWidth, float blur)
{
    return clamp((min(away + 0.5 * blur, halfWidth) - max(away - 0.5 * blur, -halfWidth)) / blur, 0.0, 1.0);
}

void MAIN()
{
    vec2 blur = fwidth(vPattern.xy) + 0.0001;
    float x = abs(vPattern.x);
    float z = vPattern.y;

    float dash = mix(stripe(mod(z, 15.0) - 7.5, 3.0, blur.y), 0.4, clamp(blur.y / 8.0, 0.0, 1.0));
    float white = (stripe(x - 6.0, 0.13, blur.x) * dash + stripe(x - 11.9, 0.12, blur.x)) * vPattern.z
                + stripe(mod(x, 2.4) - 1.2, 0.65, blur.x) * vPattern.w;
    float yellow = stripe(x - 0.26, 0.1, blur.x) * vPattern.z;

    // Patches and tyre tracks rush past even where there is no line.
    vec2 tile = floor(vec2(vPattern.x * 1.3, z * 0.1 + floor(vPattern.x * 1.3) * 0.37));
    float grain = fract(dot(tile, vec2(0.3183, 0.5437)) + fract(tile.x * tile.y * 0.173)) - 0.5;
    float wear = abs(abs(mod(x, 6.0) - 3.0) - 1.2);
    vec3 surface = street * (0.95 + 0.06 * wear + 0.075 * grain * clamp(1.0 - blur.y, 0.0, 1.0));
    surface = mix(mix(surface, vec3(0.97), white), vec3(1.0, 0.8, 0.1), yellow);

    vec2 fromLamp = vec2(x - 8.0, mod(z, 30.0) - 15.0) / vec2(9.0, 12.0);
    float pool = max(1.0 - dot(fromLamp, fromLamp), 0.0);
    float spread = vSight.x / (1.2 + 0.2 * abs(vSight.z));
    float beam = max(1.0 - spread * spread, 0.0) * smoothstep(4.0, 11.0, vSight.z) / (1.0 + 0.0006 * vSight.z * vSight.z);
    vec3 light = vColour.rgb + pixelLights * (vec3(0.62, 0.42, 0.16) * pool * pool * vSheen.a
                                              + vec3(0.75, 0.8, 0.85) * beam * beam * headlight);

    vec3 colour = surface * light + vSheen.rgb * wetness * (0.2 + 0.1 * grain - 0.06 * wear);
    FRAGCOLOR = vec4((grading * vec4(colour * vHaze.a + vHaze.rgb, 1.0)).rgb, 1.0);
}
