pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Marlox

// The 3D half of WorldView, which fills it through the stage.
View3D {
    id: scene

    readonly property alias stage: stage
    property int antiAliasing

    component Solid: WorldMaterial { fragmentShader: "shaders/solid.frag" }
    component Blended: WorldMaterial { sourceBlend: CustomMaterial.One; destinationBlend: CustomMaterial.OneMinusSrcAlpha }
    component Glow: Blended { fragmentShader: "shaders/glow.frag"; cullMode: Material.NoCulling }
    component Sign: Blended {
        property TextureInput sheet: TextureInput { texture: signSheet }
        fragmentShader: "shaders/sign.frag"
        depthDrawMode: Material.AlwaysDepthDraw
    }

    // Drawing straight into the window is faster, but cannot be multisampled.
    renderMode: antiAliasing > 0 ? View3D.Offscreen : View3D.Inline
    environment: SceneEnvironment {
        antialiasingMode: scene.antiAliasing > 0 ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: scene.antiAliasing > 2 ? SceneEnvironment.High : SceneEnvironment.Medium
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    // The shaders project through their own lens. This camera only sorts the models along the road.
    PerspectiveCamera { z: -200; eulerRotation.y: 180 }

    Node { id: models }

    Texture {
        id: signSheet
        generateMipmaps: true
        mipFilter: Texture.Linear
    }

    Solid { id: solid }
    Solid { id: bikeSolid }
    Blended { id: farSolid; fragmentShader: "shaders/solid.frag"; depthDrawMode: Material.AlwaysDepthDraw }
    WorldMaterial { id: road; fragmentShader: "shaders/road.frag" }
    WorldMaterial { id: water; fragmentShader: "shaders/water.frag" }
    WorldMaterial { id: sky; fragmentShader: "shaders/sky.frag" }
    WorldMaterial { id: mirror; fragmentShader: "shaders/mirror.frag" }
    Sign { id: sign }
    Sign { id: bikeSign }
    Glow { id: glow }
    Glow { id: bikeGlow }

    WorldStage {
        id: stage
        _root: models
        _model: Component { Model {} }
        _signSheet: signSheet
        _materials: [
            solid, road, water, sky, solid, sign, glow,
            farSolid, road, water, sky, solid, sign, glow,
            bikeSolid, bikeSolid, bikeSolid, bikeSolid, mirror, bikeSign, bikeGlow
        ]
    }
}
