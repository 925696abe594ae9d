// Compiled as a file of src/ would be; it must not compile.
#include <QWidget>
