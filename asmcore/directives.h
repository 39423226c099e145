// The pass actions of ORG, EQU, DATA, INCLUDE and END (TITLE only prepares its line).
#pragma once

namespace asmcore {

void DoOrg();
void DefineEqu();
void ListEqu();
void SizeData();
void EncodeData();
void DoInclude();
void DoEnd();

} // namespace asmcore
