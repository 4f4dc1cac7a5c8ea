// The factory rows of the default league: teams, players and coaches, compiled into the program.
// Each row holds the first columns of its record, in column order; the factory build expands
// them into full records.
#pragma once
#include <cstddef>

namespace qx::tables {

// Team record columns 0-8, then the marker's pixel position on the team-selection map.
struct TeamRow {
  const char* nickname;   // TeamNickname
  const char* city;       // TeamCity
  const char* country;    // TeamCountry
  const char* cityState;  // TeamCityState
  const char* arena;      // TeamArena
  int capacity;           // TeamCapacity
  int population;         // TeamPopulation
  int index;              // TeamIndex, the row
  const char* division;   // TeamDivision
  int mapX;               // TeamMapPoint
  int mapY;
};

// Player record columns 0-25. Attempts (fta, insideFga, tpa) are totals over `games`; the other
// stat-line figures are per game of `minutes` minutes.
struct PlayerRow {
  const char* firstName;  // 0 PlayerFirstName
  const char* lastName;   // 1 PlayerLastName
  const char* tag;        // 2 PlayerStatlinePPG: a team tag of two or three letters
  const char* position;   // 3 PlayerPosition: "C", "PF", "SF", "SG" or "PG"
  int age;                // 4 PlayerAge
  int games;              // 5 PlayerStatlineGames
  double minutes;         // 6 PlayerStatlineMinutes
  int team;               // 7 PlayerTeam: a team index or -1
  int defence;            // 8 PlayerDefence
  double to;              // 9 PlayerStatlineTO
  double fta;             // 10 PlayerStatlineFTA
  double ftp;             // 11 PlayerStatlineFTP
  double insideFga;       // 12 PlayerStatlineInsideFGA
  double insideFgp;       // 13 PlayerStatlineInsideFGP
  double tpa;             // 14 PlayerStatlineTPA
  double tpp;             // 15 PlayerStatlineTPP
  double oreb;            // 16 PlayerStatlineOREB
  int flashiness;         // 17 PlayerFlashiness
  double dreb;            // 18 PlayerStatlineDREB
  int fastBreak;          // 19 PlayerFastBreak
  double ast;             // 20 PlayerStatlineAST
  int personality;        // 21 PlayerPersonality
  int potential;          // 22 PlayerPotential
  double stl;             // 23 PlayerStatlineSTL
  double blk;             // 24 PlayerStatlineBLK
  int stamina;            // 25 PlayerStaminaRating
};

// Coach record columns 0-31. The build keeps team, names, age, position, the empty offer,
// authority, personality, the abilities and potential; the other columns are placeholders that
// it replaces (offerTeam -1, ident the row).
struct CoachRow {
  int team;               // 0 CoachTeam: a team index or -1
  const char* firstName;  // 1 CoachFirstName
  const char* lastName;   // 2 CoachLastName
  int age;                // 3 CoachAge
  const char* position;   // 4 CoachPosition: "HC", "AC" or "NA"
  double salary;          // 5 CoachSalary (placeholder)
  int contractYears;      // 6 CoachContractYears (placeholder)
  double offerSalary;     // 7 CoachOfferSalary: 0
  int offerYears;         // 8 CoachOfferYears: 0
  int offerTeam;          // 9 CoachOfferTeam (placeholder, -1)
  int value;              // 10 CoachValue (placeholder)
  int morale;             // 11 CoachMorale (placeholder)
  int authority;          // 12 CoachAuthority
  int expectation;        // 13 CoachExpectation (placeholder)
  int personality;        // 14 CoachPersonality
  int abilities[14];      // 15-28 CoachShotSelection to CoachDedication
  int ident;              // 29 CoachIdent (placeholder, the row)
  int reserved;           // 30 CoachReserved (placeholder)
  int potential;          // 31 CoachPotential
};

inline constexpr std::size_t kTeamRowCount = 30;
inline constexpr std::size_t kPlayerRowCount = 404;
inline constexpr std::size_t kCoachRowCount = 73;
inline constexpr std::size_t kDrafteeCount = 24;

extern const TeamRow kTeamRows[kTeamRowCount];
extern const PlayerRow kPlayerRows[kPlayerRowCount];
extern const CoachRow kCoachRows[kCoachRowCount];
// The rows of last year's draftees, in row order (23 on teams, one free agent).
extern const int kDrafteeRows[kDrafteeCount];

}  // namespace qx::tables
