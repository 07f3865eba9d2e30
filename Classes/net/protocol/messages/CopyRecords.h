// Copy ids and prices that the copy modules carry in packed form: the composite
// copy id of MAGICCOPY, the packed copy id of COMMONCOPY and INSTANCE, and the
// price of finishing a running sweep at once.
#pragma once

class CopyRecords {
  public:
    // MAGICCOPY composite id: bits 24-31 the chapter id, bits 16-23 the copy's id in
    // its chapter, bits 8-15 the grade; bits 0-7 travel unchanged.
    static signed char magicChapterId(int copyId);
    static signed char magicCopyIndex(int copyId);
    static signed char magicGrade(int copyId);
    // copyId with bits 16-23 replaced by the low 8 bits of copyIndex; every other bit kept.
    static int withMagicCopyIndex(int copyId, int copyIndex);
    // The same for the chapter id (bits 24-31) and the grade (bits 8-15).
    static int withMagicChapterId(int copyId, int chapterId);
    static int withMagicGrade(int copyId, int grade);

    // COMMONCOPY and INSTANCE packed id: (chapter << 24) | (copy << 16), low 16 bits zero.
    // Each number keeps its low 8 bits.
    static int packCopyId(int chapter, int copy);
    // The chapter: the id shifted right by 24 with the sign kept (0 to 127 in practice).
    static int packedChapter(int copyId);
    // The copy: bits 16-23 (0 to 255).
    static int packedCopy(int copyId);

    // clearFee for every started clearUnit seconds of secondsLeft; 0 when clearUnit or
    // secondsLeft is 0 or less. Prices beyond the int range are held at its top.
    static int quickFinishFee(int secondsLeft, int clearUnit, int clearFee);
};
