#pragma once
// Everything the user is asked or told goes through this interface. The window
// implements it with Qt dialogs, the batch tool on the console, tests with a script.
#include <string>
#include <vector>

namespace kv {

enum class Icon { None, Error, Warning, Information, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string title = "KV";
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0;  // 0 first button, 1 second, 2 third
};

struct FileDialogRequest {
    std::string title;
    std::string filter;    // "Popis (*.dat)|*.dat|Vše (*.*)|*.*"
    int filterIndex = 1;   // 1-based preselected filter entry
    std::string fileName;  // proposed name
    std::string initialDir;
    int flags = 0;
};

class UserIO {
public:
    virtual ~UserIO() = default;
    virtual Answer message(const MessageBoxRequest& box) = 0;
    // Input box; returns "" when the user cancels, as the classic input box does.
    virtual std::string input(const std::string& prompt, const std::string& title, const std::string& defaultText) = 0;
    // File dialogs; cancelling raises error 32755.
    virtual std::string openFile(const FileDialogRequest& request) = 0;
    virtual std::string saveFile(const FileDialogRequest& request) = 0;
    // Lets the window repaint once during a long command ("Počítám...").
    virtual void repaint() {}

    // 1-based filter entry the user chose in the last file dialog that was not
    // cancelled; the dialogs set it (0 until then).
    int chosenFilterIndex = 0;

    Answer message(const std::string& text, const std::string& title = "KV", Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok, int defaultButton = 0)
    {
        return message(MessageBoxRequest{text, title, icon, buttons, defaultButton});
    }
};

// Shows each message through the calling thread's interface, in order (what a
// lower layer kept for its caller to tell, such as a data file's load).
void tellAll(const std::vector<MessageBoxRequest>& messages);

// The answer a box gives when the user just presses Enter (its default button).
Answer defaultAnswer(const MessageBoxRequest& box);

// The interface of the calling thread: the session bound to the thread (the
// window's, the batch tool's, a test's) installs its own.
UserIO& userIO();
UserIO* installedUserIO();   // nullptr while the default is in use
void setUserIO(UserIO* io);  // nullptr restores the default (answers Ok/No, records nothing)

}  // namespace kv
