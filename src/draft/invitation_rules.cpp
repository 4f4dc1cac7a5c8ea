#include "draft/invitation_rules.h"

#include <algorithm>

#include "model/league_lists.h"

namespace qx::draft {

bool InvitationPossible(double scoutHours, double draftAdds) {
  // A count that is no number (a damaged slot) leaves no place rather than unlimited ones.
  return scoutHours > 0 && draftAdds < model::MaxProspectDraftAdds;
}

bool InvitationAccepted(double persuasion, double u) {
  return 100 * u < persuasion;
}

double RelationsAfterAcceptance(double relations, double u) {
  return std::min(100.0, relations + 25 * u);
}

double RelationsAfterRejection(double relations, double u) {
  return std::max(0.0, relations - 5 * u);
}

}  // namespace qx::draft
