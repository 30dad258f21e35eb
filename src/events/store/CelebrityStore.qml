import Marlox

CCelebrityManager {
    component Pictures: EachCelebrityBGTextures {
        required property int celebrity

        _ID: celebrity
        _m_GameStartTexture: `:/assets/pictures/celebrities/${celebrity}_start.jpg`
        _m_GameEndTexture: `:/assets/pictures/celebrities/${celebrity}_end.jpg`
    }

    _m_listOfCelebrityBGTexture: [
        Pictures { celebrity: 1 },
        Pictures { celebrity: 2 },
        Pictures { celebrity: 3 },
        Pictures { celebrity: 4 },
        Pictures { celebrity: 5 }
    ]
}
