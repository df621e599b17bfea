/*
 * Each tap moves one dial to its next frame and then compares the stored faces with the answers; a
 * full match while the gate holds makes the lock give way. The faces are read from the clips when
 * the lock starts waiting, and from then on a tap counts from the stored number. A room copy whose
 * dials turn too gets a clue sign for the gate, and dials without it.
 */
#include "framework/dials.h"

#include "framework/level.h"
#include "framework/lock.h"

namespace pellivant {
namespace {

constexpr Milliseconds solutionShows = 200;

class DialLock {
public:
    DialLock(Prop& prop, Dials dials)
        : prop_(prop), dials_(std::move(dials)), lock_(prop, {.gate = dials_.gate,
                                                              .solved = dials_.solved,
                                                              .opening = dials_.opening,
                                                              .pause = solutionShows,
                                                              .then = dials_.then}) {
        lock_.whenWaiting([this] { NumberFun(); });
        prop.always([this] { showAnswerOnceSolved(); });
    }

private:
    std::string dialName(std::size_t index) const { return numbered(dials_.prefix, index + 1); }

    Clip& control(std::size_t index) const {
        return prop_.clip[dials_.buttons.empty() ? dialName(index) : numbered(dials_.buttons, index + 1)];
    }

    /// Arms the dials, which start on the faces that the art gives them.
    void NumberFun() {
        faces_.clear();
        for (std::size_t i = 0; i < dials_.answer.size(); ++i) {
            faces_.push_back(prop_.clip[dialName(i)].frame());
            lock_.control(control(i)).arm(Event::click, [this, i] { FunCall(i); });
        }
    }

    /// Turns one.
    void FunCall(std::size_t index) {
        Clip& dial = prop_.clip[dialName(index)];
        const int last = dial.length();
        int& face = faces_[index];
        // With 9 frames and a first face of 2, a dial on 9 goes to 2 if the style wraps; otherwise
        // it stays on 9.
        face = face < last ? face + 1 : prop_.level.style.dialsWrap ? dials_.firstFace : last;
        dial.show(face);
        NumberFunDone();
    }

    bool isAnswer(int face, std::size_t index) const {
        return std::ranges::count(dials_.answer[index].frames, face) != 0;
    }

    /// Opens the lock if all is right.
    void NumberFunDone() {
        for (std::size_t i = 0; i < dials_.answer.size(); ++i)
            if (!isAnswer(faces_[i], i))
                return;
        // Only a tap asks the gate, so dials set right beforehand do not open the lock when the
        // gate comes to hold.
        if (lock_.gateHolds())
            lock_.giveWay();
    }

    /// A lock that is found open shows what opened it, wherever its dials are still in view.
    void showAnswerOnceSolved() const {
        // An accepted face stays: for the answer {3, 7} a dial on 7 is left alone and one on 1
        // goes to 3.
        for (std::size_t i = 0; i < dials_.answer.size() && dials_.solved.isSet(); ++i)
            if (Clip* dial = prop_.clip.find(dialName(i)); dial && !isAnswer(dial->frame(), i))
                dial->show(dials_.answer[i].frames.front());
    }

    Prop& prop_;
    // Declared before the lock, whose initialiser reads it.
    Dials dials_;
    Lock lock_;
    std::vector<int> faces_; ///< what each dial shows
};

} // namespace

void Dials::operator()(Prop& prop) const {
    if (prop.live() || !liveInRoom) {
        prop.clip.attach<DialLock>(prop, *this);
        return;
    }
    showClueSign(prop, gate);
    Dials ungated = *this;
    ungated.gate = {};
    alsoInRoom(ungated)(prop);
}

} // namespace pellivant
