#pragma once

namespace Forms {

// The layer's own window classes, registered on first use.
const wchar_t* FormClass();
const wchar_t* PictureBoxClass();

} // namespace Forms
