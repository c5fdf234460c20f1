#pragma once
// The throw-and-catch event: the opponent throws, the camera follows the
// throw and, 2.5 s later, the dancer who catches it; once the catch's
// animation ends the dancer steps back and both dance again, the dancer
// with its dances rebuilt from its sheet's plain dance frames.
namespace play {

class SongEventHost;

/// Starts the event. The camera stays where the event puts it until the
/// song's events turn its automatic moves and bops back on.
void throwAndCatch(SongEventHost& host);

}  // namespace play
