// The fill of a pour bar (the star-domain and talent pages): its length for
// the points put in of those needed, and its growth from the left to that
// length by a scale from 0, run by the page's action list.
#pragma once

class qorActionList;
class qorScale2Sprite;

class xpPourFill {
  public:
    // cur x full / need in 64 bits, within 0..full; 0 for a need of 0.
    static int lengthOf(int cur, int need, int full);
    // The fill takes the length and grows to it over the seconds through the list; without a
    // list (off the stage) it shows the end at once, empty when emptiesAtEnd is set (the list's
    // end callback empties it otherwise).
    static void grow(qorActionList* list, qorScale2Sprite* fill, int length, float seconds, bool emptiesAtEnd);
};
