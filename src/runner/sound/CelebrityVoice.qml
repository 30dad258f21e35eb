import QtQuick
import Marlox

// The lines that tools/sound/make_sounds.py records for one celebrity.
VoiceSet {
    id: voice

    required property string name
    readonly property string folder: ":/assets/voices/" + name + "/"

    _generalSounds: [
        AudioSource { clip: voice.folder + "general_1.wav" },
        AudioSource { clip: voice.folder + "general_2.wav" },
        AudioSource { clip: voice.folder + "general_3.wav" },
        AudioSource { clip: voice.folder + "general_4.wav" }
    ]
    _bahotHardSounds: [
        AudioSource { clip: voice.folder + "praise_1.wav" },
        AudioSource { clip: voice.folder + "praise_2.wav" }
    ]
    _crashSounds: [
        AudioSource { clip: voice.folder + "crash_1.wav" },
        AudioSource { clip: voice.folder + "crash_2.wav" },
        AudioSource { clip: voice.folder + "crash_3.wav" }
    ]
}
