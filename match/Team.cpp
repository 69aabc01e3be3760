/*
 * Builds a side's record, working out idx from the id once.
 */
#include "match/Team.h"

namespace tumbleberry {

Team::Team(int _id) : id(_id), idx(IndexOf(_id)) {}

}  // namespace tumbleberry
