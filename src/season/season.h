// Season and competition: standings, playoffs, awards, records, the season end.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::season {

class Season {
 public:
  explicit Season(FranchiseApp& app) : app(app) {}

 private:
  FranchiseApp& app;
};

}  // namespace qx::season
