#include "platform/phone/simulated_adverts.h"

#include "engine/loop.h"

namespace {
constexpr float advertSeconds = 5;
}

SimulatedAdverts::SimulatedAdverts() {
    connect(&Loop::get(), &Loop::coveredFrame, this,
            [this](float seconds) { setProgress(std::min(1.0F, progress() + seconds / advertSeconds)); });
}

bool SimulatedAdverts::isReady(const QString& name) const {
    return initialized_ && inStock && !name.isEmpty() && placement().isEmpty();
}

void SimulatedAdverts::show(const QString& name) {
    if (!isReady(name)) {
        report(name, Result::Failed);
        return;
    }
    setProgress(0);
    setPlacement(name);
    Loop::get().setCovered(true);
}

void SimulatedAdverts::close() {
    const QString name = placement();
    setPlacement({});
    Loop::get().setCovered(false);
    report(name, progress() < 1 ? Result::Skipped : Result::Finished);
}

void SimulatedAdverts::report(const QString& name, Result result) const {
    if (listener_)
        listener_(name, result);
}

#include "moc_simulated_adverts.cpp"
