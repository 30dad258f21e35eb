import QtQuick
import Marlox

CNoInputPage {
    _m_PageId: UIPage.NO_INPUT_PAGE

    Scrim { color: "transparent" }
}
