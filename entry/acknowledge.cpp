#include "entry/acknowledge.h"

namespace entry {

void wait_for_acknowledge() {}
void show_data_error() {}

}  // namespace entry
