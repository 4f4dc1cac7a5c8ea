// The rules of a draft invitation to an international prospect: when the invite button acts,
// whether he accepts, and how his relations with the club change.
#pragma once

namespace qx::draft {

// The button acts only with an hour left and a place left in the coming draft (at most five
// prospects accept between two drafts).
bool InvitationPossible(double scoutHours, double draftAdds);
// He accepts when 100 x u is below the scout's persuasion: persuasion percent of the tries.
bool InvitationAccepted(double persuasion, double u);
// Relations (his morale) after an answer, with a fresh draw: up by 25 x u at most to 100 after
// a yes, down by 5 x u at least to 0 after a no.
double RelationsAfterAcceptance(double relations, double u);
double RelationsAfterRejection(double relations, double u);

}  // namespace qx::draft
