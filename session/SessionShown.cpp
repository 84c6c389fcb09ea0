#include "session/Session.h"

// A face draws what this describes after every SESSION_DRAW (render/AlbumFrame.h).
AlbumShown CSession::Shown() const {
    return AlbumShown();
}
