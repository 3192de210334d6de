#include "base/UserIO.h"

#include "base/RunError.h"

namespace kv {

namespace {
// Used before anyone installs an interface: every question gets its default
// answer and every file dialog is cancelled.
class SilentIO final : public UserIO {
public:
    using UserIO::message;
    Answer message(const MessageBoxRequest& box) override { return defaultAnswer(box); }
    std::string input(const std::string&, const std::string&, const std::string& d) override { return d; }
    std::string openFile(const FileDialogRequest&) override { raise(ErrCancel); }
    std::string saveFile(const FileDialogRequest&) override { raise(ErrCancel); }
};

// Each thread has its own sink: the session bound to a thread installs its
// sink there, so two sessions computing at once never share one.
thread_local SilentIO t_silent;
thread_local UserIO* t_io = nullptr;
}  // namespace

Answer defaultAnswer(const MessageBoxRequest& box)
{
    switch (box.buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            return box.defaultButton == 1 ? Answer::Cancel : Answer::Ok;
        case Buttons::YesNo:
            return box.defaultButton == 1 ? Answer::No : Answer::Yes;
        case Buttons::YesNoCancel:
            return box.defaultButton == 0 ? Answer::Yes : (box.defaultButton == 1 ? Answer::No : Answer::Cancel);
    }
    return Answer::Ok;
}

UserIO& userIO() { return t_io ? *t_io : t_silent; }
UserIO* installedUserIO() { return t_io; }
void setUserIO(UserIO* io) { t_io = io; }

void tellAll(const std::vector<MessageBoxRequest>& messages)
{
    for (const MessageBoxRequest& m : messages)
        userIO().message(m);
}

}  // namespace kv
