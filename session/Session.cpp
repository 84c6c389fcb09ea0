#include "session/Session.h"

void CSession::Feed(const SessionInput& input, SessionEffects& out) { m_Play.Feed(input, out); }
