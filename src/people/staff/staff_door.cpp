// The staff doors of the players-and-coaches subsystem.
#include "app/franchise_app.h"

namespace qx::people {

void People::ViewCoaches() {
  staff.ViewCoaches();
}
void People::StaffTimerListener() {
  staff.StaffTimerListener();
}
void People::ShowCoachProfile() {
  staff.ShowCoachProfile();
}
void People::ViewUnemployedList() {
  staff.ViewUnemployedList();
}
void People::DisplayStaffStats(int row, int coach) {
  staff.DisplayStaffStats(row, coach);
}
// The stored ScreenMode picks what is restored, so it must still name the list under the profile;
// a mode it does not test leaves the profile open.
void People::EndCoachViewing() {
  staff.EndCoachViewing();
}

}  // namespace qx::people
