/*
 * Builds the application object from the services it is handed and passes links and trace messages
 * on to them.
 */
#include "app/franchise_app.h"

#include <iostream>

namespace qx {

// A seed of 0 means a system seed. The subsystems receive *this before the fallback store below is
// set, so their constructors must not rely on store_.
FranchiseApp::FranchiseApp(Services services)
    : timerQueue(services.manualClock),
      random(services.seed ? services.seed : Random::systemSeed()),
      shell(*this),
      menu(*this),
      editor(*this),
      match(*this),
      season(*this),
      people(*this),
      office(*this),
      draft(*this),
      store_(std::move(services.store)),
      linkOpener_(std::move(services.openLink)),
      captureTrace_(services.captureTrace),
      startNoticeTitle_(std::move(services.startNoticeTitle)),
      startNoticeText_(std::move(services.startNoticeText)) {
  if (!store_) store_ = std::make_unique<store::MemoryStore>();
}

FranchiseApp::~FranchiseApp() = default;

void FranchiseApp::openLink(const std::string& link) {
  // Recorded even when no opener was supplied.
  openedLinks.push_back(link);
  if (linkOpener_) linkOpener_(link);
}

void FranchiseApp::trace(std::string_view message) {
  if (captureTrace_) traceLog.emplace_back(message);
#ifndef NDEBUG
  std::cerr << "[trace] " << message << '\n';
#endif
}

}  // namespace qx
