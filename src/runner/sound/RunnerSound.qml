import QtQuick
import Marlox

SoundScript {
    _engineSound: engine
    _voiceSets: [
        CelebrityVoice { name: "qelto" },
        CelebrityVoice { name: "voska" },
        CelebrityVoice { name: "obreck" },
        CelebrityVoice { name: "zintra" },
        CelebrityVoice { name: "pelumo" }
    ]
    _CrashAndNearMissSound: AudioSource { volume: 0.8 }
    _nearMissClip: ":/assets/sounds/near_miss.wav"
    _crashSoundClip: ":/assets/sounds/crash.wav"
    _timeOverClip: ":/assets/sounds/time_over.wav"
    _timerRunOut: AudioSource { clip: ":/assets/sounds/timer.wav"; loop: true; volume: 0.35 }
    _seaLinkSound: AudioSource { clip: ":/assets/sounds/sea_link.wav"; volume: 0.6 }
    _buttonAudio: AudioSource { clip: ":/assets/sounds/button.wav"; volume: 0.45 }

    EngineSound {
        id: engine
        _pullingClip: ":/assets/sounds/engine_pulling.wav"
        _coastingClip: ":/assets/sounds/engine_coasting.wav"
        _recordedRPM: 4200
    }
}
