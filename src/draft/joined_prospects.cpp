// Prospects who accepted an invitation: one player in the prospect list and the draft class
// while the list is up, and, when they joined after the draft, carried into the next class.
#include "app/franchise_app.h"
#include "model/player_record.h"

namespace qx::draft {

void Draft::keepJoinedProspectInStep(std::size_t prospect) {
  // The value model copies records, so the class entry of a joined prospect is written again
  // from his prospect entry after every change the page makes to him.
  if (prospect >= joinedClassIndex_.size() || prospect >= app.Prospects.size()) return;
  const long long classIndex = joinedClassIndex_[prospect];
  if (classIndex < 0 || classIndex >= static_cast<long long>(app.Rookies.size())) return;
  app.Rookies[static_cast<std::size_t>(classIndex)] = app.Prospects.at(prospect);
}

void Draft::CarryJoinedProspects(const Value& draftedClass) {
  // The records behind the ones the draft turned into players joined after it; their
  // acceptance counts for the coming draft, so they wait for it in the new class.
  const long long converted = RookiesConverted;
  RookiesConverted = -1;
  if (converted < 0) return;
  for (std::size_t k = static_cast<std::size_t>(converted); k < draftedClass.size(); ++k) {
    const Value& prospect = draftedClass.at(k);
    if (num(prospect.at(model::PlayerJoinedDraft)) != 1) continue;
    Value carried = prospect;
    carried[model::PlayerID] = static_cast<double>(app.Rookies.size());
    app.Rookies.push(std::move(carried));
  }
}

}  // namespace qx::draft
