import QtQuick
import QtQuick3D

// The uniforms that all of the world's shaders share. WorldView sets them; colours are not linearised.
CustomMaterial {
    property matrix4x4 lens
    property real pixelAngle
    property vector3d eye
    property real sightRange

    property real time
    property real travelled
    property real speed
    property real roadStart
    property vector2d tunnel

    property vector3d ambient
    property vector3d sunlight
    property vector3d sunColour
    property vector3d sunDirection
    property vector3d zenith
    property vector3d skyMiddle
    property vector3d horizon
    property vector2d fogRange
    property vector3d street
    property vector3d footpath
    property vector3d sea
    property real lamps
    property real headlight
    property real flare
    property real wetness
    property real pixelLights
    property matrix4x4 grading

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "shaders/world.vert"
}
