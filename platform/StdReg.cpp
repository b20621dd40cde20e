#include "StdReg.h"

#include "ExtCtrls.h"
#include "Forms.h"

void RegisterStandardClasses() {
  static const bool Done = [] {
    RegisterClass<TComponent>();
    RegisterClass<TPanel>();
    RegisterClass<TForm>();
    return true;
  }();
  (void)Done;
}
