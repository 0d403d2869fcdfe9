#include "app/form.h"
#include "platform/app.h"
#include "platform/fileerror.h"
#include "platform/gamemath.h"

int main() {
  if (!app::init("Voidfront")) return 1;
  TForm1 form;
  Form1 = &form;
  app::setmousehandlers({[&](int x, int y) { form.DrawMouseMove(x, y); }, [&](int b) { form.DrawMouseDown(b); },
                         [&](int d) { form.DrawMouseWheel(d); }});
  try {
    // The pictures and sounds that come with the form, then its creation.
    form.loadformresources();
    form.FormCreate();
  } catch (const std::exception& e) {
    // Nothing can run without the picture catalogue: report and stop.
    reporterror(e);
    app::shutdown();
    return 1;
  }
  app::run({&form.menutimer, &form.Timer});
  app::shutdown();
  return 0;
}
