/*
 * Declares the program's main window, with its controls, click handlers and the drawing objects
 * that live as long as it does.
 */
#pragma once

#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "forms/form.h"

#include <memory>

namespace Forms {
// Declarations are enough for the pointers below; code that uses the controls includes their
// headers.
class Button;
class Label;
class PictureBox;
class TextBox;
} // namespace Forms

namespace Pestrol {

class Form1 : public Forms::Form {
public:
    Form1();

protected:
    void Dispose(bool disposing) override;

private:
    void InitializeComponent();
    void button1_Click(Runtime::Object* sender, const Runtime::EventArgs& e);
    void button2_Click(Runtime::Object* sender, const Runtime::EventArgs& e);

    // The control pointers are null until InitializeComponent, which the constructor calls first.
    Forms::PictureBox* pictureBox1 = nullptr;
    Forms::Button* button1 = nullptr;
    Forms::Label* label1 = nullptr;
    Forms::Label* label2 = nullptr;
    Forms::Label* label3 = nullptr;
    Forms::TextBox* t_r = nullptr;
    Forms::TextBox* t_g = nullptr;
    Forms::Button* button2 = nullptr;
    Forms::TextBox* t_b = nullptr;
    // Draws on pictureBox1, so it is made after that control.
    std::unique_ptr<Drawing::Graphics> grafika;
    std::unique_ptr<Drawing::SolidBrush> stetec;
    std::unique_ptr<Drawing::SolidBrush> stetec2;
};

} // namespace Pestrol
