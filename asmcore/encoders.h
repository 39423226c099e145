// The pass actions of the machine instructions.
#pragma once

namespace asmcore {

// Sets the line's size and base word, splits the operands and checks their count.
void PrepareLine();

void EncodeLiteral();
void EncodeJump();
void EncodeFile();
void EncodeFileDest();
void EncodeFileBit();
void EncodeSkip();
void EncodeTris();

} // namespace asmcore
