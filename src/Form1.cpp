/*
 * Builds a window with a picture area, two buttons and three labelled fields, and paints two
 * overlapping rectangles when the second button is clicked. The constructor creates the controls
 * first and then the graphics and brushes that the click handler reuses on every run. The painting
 * happens inside the handler, which returns only when the run is over.
 */
#include "Form1.h"

#include "forms/button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "kernel/sleep.h"

namespace Pestrol {

using Drawing::Color;
using Drawing::Point;
using Drawing::Size;
using Drawing::SolidBrush;
using Forms::Button;
using Forms::Label;
using Forms::PictureBox;
using Forms::TextBox;
using Kernel::Sleep;
using Runtime::EventArgs;
using Runtime::EventHandler;
using Runtime::Object;

Form1::Form1()
{
    InitializeComponent();
    // Must follow InitializeComponent, since pictureBox1 is null until then.
    grafika = pictureBox1->CreateGraphics();
    stetec = std::make_unique<SolidBrush>(Color::Red);
    stetec2 = std::make_unique<SolidBrush>(Color::Red);
}

void Form1::Dispose(bool disposing)
{
    Form::Dispose(disposing);
}

void Form1::InitializeComponent()
{
    pictureBox1 = new PictureBox();
    button1 = new Button();
    label1 = new Label();
    label2 = new Label();
    label3 = new Label();
    t_r = new TextBox();
    t_g = new TextBox();
    t_b = new TextBox();
    button2 = new Button();
    SuspendLayout();

    // Places and sizes here are in the layout's own units; the first Show scales them to the font
    // and dpi.
    pictureBox1->SetLocation(Point(16, 16));
    pictureBox1->SetName("pictureBox1");
    pictureBox1->SetSize(Size(672, 424));
    pictureBox1->SetTabIndex(0);
    pictureBox1->SetTabStop(false);

    button1->SetLocation(Point(24, 472));
    button1->SetName("button1");
    button1->SetSize(Size(216, 32));
    button1->SetTabIndex(1);
    button1->SetText("kresli");
    button1->Click += EventHandler(this, &Form1::button1_Click);

    label1->SetLocation(Point(312, 456));
    label1->SetName("label1");
    label1->SetSize(Size(24, 24));
    label1->SetTabIndex(2);
    label1->SetText("R");

    label2->SetLocation(Point(312, 488));
    label2->SetName("label2");
    label2->SetSize(Size(24, 24));
    label2->SetTabIndex(3);
    label2->SetText("G");

    label3->SetLocation(Point(312, 528));
    label3->SetName("label3");
    label3->SetSize(Size(24, 24));
    label3->SetTabIndex(4);
    label3->SetText("B");

    t_r->SetLocation(Point(352, 456));
    t_r->SetName("t_r");
    t_r->SetSize(Size(88, 20));
    t_r->SetTabIndex(5);
    t_r->SetText("0");

    t_g->SetLocation(Point(352, 488));
    t_g->SetName("t_g");
    t_g->SetSize(Size(88, 20));
    t_g->SetTabIndex(6);
    t_g->SetText("0");

    t_b->SetLocation(Point(352, 528));
    t_b->SetName("t_b");
    t_b->SetSize(Size(88, 20));
    t_b->SetTabIndex(7);
    t_b->SetText("0");

    button2->SetLocation(Point(480, 464));
    button2->SetName("button2");
    button2->SetSize(Size(192, 32));
    button2->SetTabIndex(8);
    button2->SetText("kresli2");
    button2->Click += EventHandler(this, &Form1::button2_Click);

    // The cell that the coordinates above were measured against. A wrong one would scale every
    // control wrongly.
    SetAutoScaleBaseSize(Size(5, 13));
    SetClientSize(Size(712, 558));
    // Added in reverse of the tab indices; Tab follows the indices, not this order.
    Controls().Add(button2);
    Controls().Add(t_b);
    Controls().Add(t_g);
    Controls().Add(t_r);
    Controls().Add(label3);
    Controls().Add(label2);
    Controls().Add(label1);
    Controls().Add(button1);
    Controls().Add(pictureBox1);
    SetName("Form1");
    SetText("Form1");
    ResumeLayout(false);
}

void Form1::button1_Click(Object* /*sender*/, const EventArgs& /*e*/) {}

void Form1::button2_Click(Object* /*sender*/, const EventArgs& /*e*/)
{
    stetec->SetColor(Color::FromArgb(255, 0, 0));
    grafika->FillRectangle(*stetec, 50, 50, 100, 50);
    // Makes 256 fills, with alpha from 255 down to 0. The first is opaque and covers the red from
    // 75,75 to 150,100; the later ones blend the same colour over itself, so whole pixels stay at
    // 70, 180, 0.
    for (int i = 255; i >= 0; i--) {
        stetec2->SetColor(Color::FromArgb(i, 70, 180, 0));
        grafika->FillRectangle(*stetec2, 75, 75, 100, 50);
        // Blocks the window's thread, so the pauses alone hold it for 256 * 20 = 5120 ms. Input
        // waits meanwhile, and a second click starts another run after this one.
        Sleep(20);
    }
}

} // namespace Pestrol
