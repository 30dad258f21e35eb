import QtQuick
import Marlox

// The presets, one for each run in turn. The rainy one must stay last: only there do tunnels stop its rain.
EnvironmentChangerScript {
    _environments: [
        EnvironmentScript {
            _current_environmentState: EnvironmentScript.Day
            _directionLightColor: "#fff0d0"; _directionLightIntensity: 0.5; _ambientColor: "#a4aecb"
            _fogColor: "#cdeefa"; _fogStart: 60; _fogEnd: 430
            _materialStreetColor: "#5a5c74"; _materialFootpathColor: "#e3cdb8"; _seaColor: "#0894c8"
            _lensFlarePosition: Qt.vector3d(-0.22, 0.5, 1); _lensFlareBrightness: 0.7
            _skyBoxMat: SkyMaterial {
                _zenith: "#1670e0"; _middle: "#5cbcf7"; _sun: "#fffbe0"; _sunSize: 2.6
                _cloudTop: "#ffffff"; _cloudBase: "#cfe4fa"; _clouds: 16
            }
            _postProcessingProfile: GradingProfile { _saturation: 1.12; _contrast: 1.06; _highlights: "#fffaf0" }
        },
        EnvironmentScript {
            _current_environmentState: EnvironmentScript.Evening
            _directionLightColor: "#ffa35c"; _directionLightIntensity: 0.62; _ambientColor: "#8c6ea6"; _lamps: 0.45
            _fogColor: "#ffc285"; _fogStart: 40; _fogEnd: 430
            _materialStreetColor: "#525470"; _materialFootpathColor: "#dcbcb0"; _seaColor: "#4a3ea0"
            _lensFlarePosition: Qt.vector3d(-0.13, 0.13, 1); _lensFlareBrightness: 1
            _skyBoxMat: SkyMaterial {
                _zenith: "#45288f"; _middle: "#f7698f"; _sun: "#fff1b8"; _sunSize: 4.4
                _cloudTop: "#b0509c"; _cloudBase: "#ffab85"; _clouds: 14
            }
            _postProcessingProfile: GradingProfile {
                _saturation: 1.1; _contrast: 1.08; _highlights: "#fff4e4"; _shadows: "#0c0218"
            }
        },
        EnvironmentScript {
            _current_environmentState: EnvironmentScript.Night
            _enableBikeLight: true
            _directionLightColor: "#8fa4ff"; _directionLightIntensity: 0.2; _ambientColor: "#3d3768"; _lamps: 1
            _fogColor: "#5a2c82"; _fogStart: 50; _fogEnd: 430
            _materialStreetColor: "#62627c"; _materialFootpathColor: "#b8a8b8"; _seaColor: "#141a4c"
            _lensFlarePosition: Qt.vector3d(-0.2, 0.36, 1); _lensFlareBrightness: 0.2
            _skyBoxMat: SkyMaterial {
                _zenith: "#08061f"; _middle: "#22134f"; _sun: "#eef0ff"; _sunSize: 2.8
                _cloudTop: "#2c2260"; _cloudBase: "#3c2470"; _clouds: 6; _stars: 260
            }
            _postProcessingProfile: GradingProfile { _saturation: 1.15; _contrast: 1.05; _shadows: "#06041a" }
        },
        EnvironmentScript {
            _current_environmentState: EnvironmentScript.DayFog
            _directionLightColor: "#fff2dc"; _directionLightIntensity: 0.26; _ambientColor: "#b4bfc8"; _lamps: 0.2
            _fogColor: "#f2e9dc"; _fogStart: 10; _fogEnd: 300
            _materialStreetColor: "#606a78"; _materialFootpathColor: "#d4ccc2"; _seaColor: "#56a8ac"
            _lensFlarePosition: Qt.vector3d(-0.16, 0.24, 1); _lensFlareBrightness: 0.45
            _skyBoxMat: SkyMaterial {
                _zenith: "#7fb4c8"; _middle: "#c8dfdc"; _sun: "#fffdf2"; _sunSize: 3.4
                _cloudTop: "#f6f2ea"; _cloudBase: "#cbdcdc"; _clouds: 22
            }
            _postProcessingProfile: GradingProfile { _saturation: 0.95; _contrast: 1.04; _shadows: "#040c10" }
        },
        EnvironmentScript {
            _current_environmentState: EnvironmentScript.EveningFog
            _enableBikeLight: true; _enableRain: true
            _directionLightColor: "#a8d4e8"; _directionLightIntensity: 0.16; _ambientColor: "#526884"; _lamps: 0.9
            _fogColor: "#6f97a8"; _fogStart: 15; _fogEnd: 330
            _materialStreetColor: "#4a5468"; _materialFootpathColor: "#9aa4b0"; _seaColor: "#1c4a60"
            _lensFlarePosition: Qt.vector3d(-0.2, 0.2, 1)
            _skyBoxMat: SkyMaterial {
                _zenith: "#141f38"; _middle: "#35566f"; _sun: "#8fb4c0"
                _cloudTop: "#22344e"; _cloudBase: "#41627a"; _clouds: 34
            }
            _postProcessingProfile: GradingProfile { _saturation: 1.05; _contrast: 1.12; _highlights: "#f0faff" }
        }
    ]
}
