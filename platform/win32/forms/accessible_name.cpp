#include "forms/accessible_name.h"

#include "runtime/optional_functions.h"

#include <oleacc.h>

// The system's own object names a field after the static text just before it in z-order,
// which in a form is the order its controls were added in, not where its labels stand. The
// system's annotation of a name (IAccPropServices::SetHwndPropStr) would be lighter, but
// Wine's oleacc does not keep it (E_NOTIMPL); so the field answers WM_GETOBJECT itself, with
// the system's object wrapped, as the system's documentation describes for a control that
// names itself. oleacc is loaded only once a screen reader asks.
namespace Forms {
namespace {

constexpr wchar_t labelProperty[] = L"Pestrol.Label";
constexpr wchar_t systemProcedureProperty[] = L"Pestrol.SystemProcedure";

// The field's own object, but for its name, which is the label's.
class LabelledField final : public IAccessible {
public:
    LabelledField(IAccessible* field, IAccessible* label) : field_(field), label_(label) {}
    LabelledField(const LabelledField&) = delete;
    LabelledField& operator=(const LabelledField&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The window the object stands for, as the system's object gives it.
        if (iid == __uuidof(IOleWindow))
            return field_->QueryInterface(iid, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // Through IDispatch a client would reach the system's object and its name: it offers
    // none, and clients call the methods themselves.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF)
            return label_->get_accName(child, name);
        return field_->get_accName(child, name);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return field_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return field_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override { return field_->get_accChild(child, object); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return field_->get_accValue(child, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return field_->get_accDescription(child, text); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override { return field_->get_accRole(child, role); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override { return field_->get_accState(child, state); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return field_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return field_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override
    {
        return field_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return field_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return field_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override { return field_->get_accDefaultAction(child, action); }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return field_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return field_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override { return field_->accNavigate(direction, start, end); }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override { return field_->accHitTest(x, y, child); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return field_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return field_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override { return field_->put_accValue(child, value); }

private:
    ~LabelledField()
    {
        field_->Release();
        label_->Release();
    }

    IAccessible* field_;
    IAccessible* label_;
    LONG references_ = 1;
};

// The answer to WM_GETOBJECT for the field's client area; none where oleacc cannot make one,
// and the system's own object answers.
LRESULT labelledObject(HWND field, WPARAM wParam)
{
    const Runtime::OleaccFunctions* entries = Runtime::Oleacc();
    if (!entries)
        return 0;
    IAccessible* standard = nullptr;
    IAccessible* label = nullptr;
    if (FAILED(entries->CreateStdAccessibleObject(field, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return 0;
    const auto labelWindow = static_cast<HWND>(GetPropW(field, labelProperty));
    if (FAILED(entries->CreateStdAccessibleObject(labelWindow, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&label)))) {
        standard->Release();
        return 0;
    }
    IAccessible* named = new LabelledField(standard, label);
    const LRESULT answer = entries->LresultFromObject(__uuidof(IAccessible), wParam, named);
    named->Release();
    return answer;
}

LRESULT CALLBACK namedAfterLabel(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto system = reinterpret_cast<WNDPROC>(GetPropW(field, systemProcedureProperty));
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const LRESULT answer = labelledObject(field, wParam))
            return answer;
    } else if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system));
        RemovePropW(field, systemProcedureProperty);
        RemovePropW(field, labelProperty);
    }
    return CallWindowProcW(system, field, message, wParam, lParam);
}

} // namespace

// The field's own procedure is kept before the field is given the one that calls it, and
// where the system can keep neither, the field keeps the system's object and its name.
void NameAfterLabel(HWND field, HWND label)
{
    if (!SetPropW(field, labelProperty, label) || GetPropW(field, systemProcedureProperty))
        return;
    const LONG_PTR system = GetWindowLongPtrW(field, GWLP_WNDPROC);
    if (!system || !SetPropW(field, systemProcedureProperty, reinterpret_cast<HANDLE>(system)))
        return;
    if (!SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(namedAfterLabel)))
        RemovePropW(field, systemProcedureProperty);
}

} // namespace Forms
