#include "session/PagePlay.h"

void CPagePlay::Feed(const SessionInput&, SessionEffects&) {}
