#include "app/form.h"
#include "frontend/battlefiles.h"

#include "platform/editbox.h"

TForm1* Form1 = nullptr;

namespace {

// The form's text boxes as laid out: each screen shows its own, every other
// screen hides them all.
void layouteditboxes() {
  for (TEdit* b : {&UserEdit, &PasswordEdit}) {
    b->Left = 340, b->Width = 121, b->Height = 31;
    b->Color = 0;
    b->FontName = "haettenschweiler";
    b->FontSize = -21;
    b->MaxLength = 20;
    b->Visible = false;
    b->Text.clear();  // the start-up fills the user name from last.dt
    b->SelStart = 0;
  }
  UserEdit.Top = 332;
  PasswordEdit.Top = 412;
  PasswordEdit.PasswordChar = '*';
  PasswordEdit.LowerCase = true;
  Edit1.Left = 877, Edit1.Top = 734, Edit1.Width = 121, Edit1.Height = 21;
  Edit1.FontColor = 16777215;
  Edit1.MaxLength = 8;
  Edit1.Text = Edit1.Prompt = battlenameprompt;
  Edit1.Visible = false;
  editfocus(nullptr);
}

}  // namespace

TForm1::TForm1() {
  menutimer.OnTimer = [this] { menutimerTimer(); };
  Timer.OnTimer = [this] { TimerTimer(); };
  Timer.needsactive = true;
  Timer.Enabled = true;  // the form stores it enabled; FormCreate turns it off
  layouteditboxes();
  UserEdit.OnKeyDown = [this](int key) { UserEditKeyPress(key); };
  PasswordEdit.OnKeyDown = [this](int key) { PasswordEditKeyPress(key); };
}

TForm1::~TForm1() {
  UserEdit.OnKeyDown = PasswordEdit.OnKeyDown = nullptr;
  freeships(*this);
}
