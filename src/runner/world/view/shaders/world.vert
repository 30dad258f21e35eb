// Light and haze for every surface of the world. The fragment shaders add only patterns.

VARYING vec4 vColour;  // the lit surface and its opacity
VARYING vec4 vHaze;    // what the air adds, and how much of the surface it leaves
VARYING vec4 vPattern; // pattern coordinates, and two figures that depend on the finish
VARYING vec4 vSheen;   // the sky that the surface reflects, and how brightly lamps shine there
VARYING vec3 vSight;   // from the eye to the surface

// As Finish in mesh.h.
const int Gloss = 1, Glass = 2, Footpath = 3, Lamp = 4, NightLamp = 5, Windows = 6, RibbonWindows = 7,
          CurtainWall = 8, Lanes = 9, Crossing = 10, Asphalt = 11, Sea = 12, SkyDome = 13, SkyShape = 14,
          Halo = 15, NightHalo = 16, Flare = 17, Tint = 18, SunShadow = 19, Shade = 20, Wire = 21, Rain = 22;

const vec3 toSun = vec3(-0.56, 0.68, -0.47);
const vec3 lampColour = vec3(1.0, 0.74, 0.42);
const vec3 tunnelHaze = vec3(0.2, 0.1, 0.12);
const vec2 bore = vec2(15.2, 11.4);

vec3 bytesOf(float number)
{
    return mod(floor(number / vec3(65536.0, 256.0, 1.0)), 256.0);
}

vec3 skyAt(vec3 direction)
{
    vec3 sky = mix(horizon, skyMiddle, smoothstep(-0.03, 0.26, direction.y));
    sky = mix(sky, zenith, smoothstep(0.12, 0.62, direction.y));
    return mix(sky, sunColour, 0.42 * pow(max(dot(direction, sunDirection), 0.0), 22.0));
}

vec3 lightAt(vec3 place, vec3 normal, float inside)
{
    vec3 outdoors = ambient * (0.94 + 0.12 * normal.y) + sunlight * max(dot(normal, toSun), 0.0);
    outdoors *= 0.9 + 0.1 * smoothstep(0.0, 22.0, place.y + 30.0 * normal.y);

    // Lamps stand every 30 units, 15 from the start of a chunk.
    float underLamp = 0.5 - 0.5 * cos((place.z - roadStart) * 0.20944);
    float inStreet = (1.0 - smoothstep(2.0, 26.0, place.y)) * (1.0 - smoothstep(18.0, 42.0, abs(place.x)));
    outdoors += lampColour * lamps * inStreet * (0.2 + 0.22 * underLamp);
    vec3 indoors = vec3(0.36, 0.38, 0.5) + lampColour * (0.26 + 0.34 * underLamp) * (0.9 + 0.25 * normal.y);
    return mix(outdoors, indoors, inside);
}

void MAIN()
{
    // The attribute holds colour, normal and finish, as Vertex in mesh.h.
    vec3 paint = bytesOf(NORMAL.x) / 255.0;
    int finish = int(NORMAL.z + 0.5);
    vec3 place = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 normal = mat3(MODEL_MATRIX) * normalize(bytesOf(NORMAL.y) - 127.0);
    float opacity = 1.0;
    vPattern = vec4(UV0, -1.0, -1.0);

    if (finish == Rain) {
        vec3 fall = vec3(0.0, 34.0 * time, 0.4 * travelled);
        place = mod(VERTEX - fall - vec3(eye.x, 0.0, 0.0), vec3(30.0, 17.0, 40.0)) + vec3(eye.x - 15.0, 0.0, 1.0);
        normal = normalize(vec3(0.0, 34.0, 0.4 * speed));
        place += normal * UV0.y * 1.3;
    }
    if (finish >= Wire) {
        // Never thinner than a pixel or two; fainter instead.
        float thickness = finish == Wire ? UV0.y : 0.008;
        float drawn = max(thickness, 1.1 * pixelAngle * length(place - eye));
        place += normalize(cross(normal, place - eye)) * UV0.x * drawn;
        opacity = sqrt(thickness / drawn) * (finish == Wire ? 1.0 : 0.55);
        normal = vec3(0.0, 0.6, -0.8);
        vPattern.y = 0.0;
    }

    vSight = place - eye;
    vec3 direction = normalize(vSight);
    vec3 sky = skyAt(direction);
    bool isSky = finish == SkyDome || finish == SkyShape || finish == Flare;
    bool inBore = !isSky && abs(place.x) < bore.x && place.y < bore.y && place.z >= tunnel.x && place.z <= tunnel.y;
    float inside = inBore ? smoothstep(0.0, 22.0, min(place.z - tunnel.x + 6.0, tunnel.y - place.z)) : 0.0;
    float lampsHere = max(lamps, inside);

    vec3 light = lightAt(place, normal, inside);
    float beam = (1.0 - smoothstep(20.0, 110.0, vSight.z)) * smoothstep(2.5, 5.0, vSight.z)
               * smoothstep(0.9, 0.985, direction.z);
    light += headlight * beam * max(-normal.z, 0.0) * vec3(0.6, 0.6, 0.56);
    // The instruments light the bike itself.
    light += (1.0 - step(1.7, length(vSight.xz))) * lampsHere * vec3(0.2, 0.2, 0.14);

    vec3 reflected = reflect(direction, normal);
    vec3 sheen = mix(mix(horizon, zenith, smoothstep(0.0, 0.8, abs(reflected.y))), lampColour * 0.5, inside);
    float grazing = pow(1.0 - abs(dot(direction, normal)), 3.0);
    vec3 colour = paint * light;
    if (finish == Gloss)
        colour += sheen * (0.04 + 0.22 * grazing);
    else if (finish == Glass)
        colour = mix(colour, sheen, 0.16 + 0.5 * grazing);
    else if (finish == Footpath)
        colour *= footpath;
    else if (finish == Lamp)
        colour = paint;
    else if (finish == NightLamp)
        colour = mix(colour, max(colour, paint), lampsHere);
    else if (finish == Windows)
        vPattern.zw = vec2(0.24, 0.27);
    else if (finish == RibbonWindows)
        vPattern.zw = vec2(0.46, 0.22);
    else if (finish == CurtainWall)
        vPattern.zw = vec2(0.42, 0.38);
    else if (finish >= Lanes && finish <= Asphalt)
        vPattern.zw = vec2(finish == Lanes, finish == Crossing);
    else if (finish == Sea)
        colour = mix(sea, skyAt(reflected), 0.22 * pow(grazing, 6.0));
    else if (finish == SkyDome)
        colour = sky;
    else if (finish == SkyShape)
        colour = mix(paint, sky, UV0.x);

    // The far distance always fades out, so that nothing is seen to arrive.
    float away = max(vSight.z, 0.6 * abs(vSight.x));
    if (finish == Wire)
        away = max(away, MODEL_MATRIX[3].z);
    float outdoors = inBore ? max(tunnel.x, 0.0) : away;
    float fade = smoothstep(30.0, sightRange, outdoors);
    float fog = isSky ? 0.0 : max(fade * fade, smoothstep(fogRange.x, fogRange.y, outdoors));
    bool throughTunnel = inBore || (tunnel.x < 0.0 && tunnel.y > 0.0);
    float gloom = throughTunnel ? smoothstep(20.0, sightRange - 60.0, min(away, tunnel.y)) : 0.0;
    vHaze = vec4(inBore ? mix(tunnelHaze * gloom, sky, fog) : mix(sky * fog, tunnelHaze, gloom),
                 (1.0 - fog) * (1.0 - gloom));
    if (!isSky)
        opacity *= 1.0 - smoothstep(sightRange - 70.0, sightRange, outdoors);

    // Light and shade: z says how soft the edge is, w how much of what lies behind is covered.
    if (finish >= Halo) {
        float sunny = dot(sunlight, vec3(0.33)) * (1.0 - inside);
        if (finish <= Tint)
            colour = paint;
        opacity *= finish == NightHalo ? lampsHere : finish == Flare ? flare : finish == Tint ? 0.5
                 : finish == SunShadow ? 0.72 * sunny : finish == Shade ? 0.75 : 1.0;
        if (finish == SunShadow || finish == Shade)
            colour = vec3(0.04, 0.03, 0.16);
        vPattern.zw = vec2(finish <= Flare, finish >= Tint);
    }

    vColour = vec4(colour, opacity);
    vSheen = vec4(sheen, lampsHere);
    POSITION = lens * vec4(place, 1.0);
}
