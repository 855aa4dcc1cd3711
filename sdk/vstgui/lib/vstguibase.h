// Base definitions of the VSTGUI layer: scalar types, reference counting and shared pointers.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace VSTGUI {

using CCoord = double;
using IdStringPtr = const char*;
using UTF8StringPtr = const char*;
using UTF8StringBuffer = char*;

namespace Constants {
static constexpr double pi = 3.14159265358979323846;
static constexpr double double_pi = pi * 2.;
static constexpr double half_pi = pi / 2.;
static constexpr double quarter_pi = pi / 4.;
} // namespace Constants

/** Something that can be kept alive by counting references to it. */
class IReference
{
public:
	virtual ~IReference () noexcept = default;
	/** Adds a reference. */
	virtual void remember () = 0;
	/** Drops a reference; the object deletes itself when the last one goes. */
	virtual void forget () = 0;
};

/** Reference counting that starts at one: whoever creates the object holds the first reference. */
template <typename Counter>
class ReferenceCounted : virtual public IReference
{
public:
	ReferenceCounted () = default;
	// A copy is a new object: it starts with its own single reference.
	ReferenceCounted (const ReferenceCounted&) {}
	ReferenceCounted& operator= (const ReferenceCounted&) { return *this; }
	~ReferenceCounted () noexcept override = default;

	void remember () override { ++nbReference; }
	void forget () override
	{
		if (--nbReference == 0)
		{
			beforeDelete ();
			delete this;
		}
	}
	int32_t getNbReference () const { return nbReference; }

protected:
	/** Last chance for a subclass to act while the object is still whole. */
	virtual void beforeDelete () {}

private:
	Counter nbReference {1};
};

using NonAtomicReferenceCounted = ReferenceCounted<int32_t>;
using AtomicReferenceCounted = ReferenceCounted<std::atomic<int32_t>>;

/** Holds one reference on an IReference object. */
template <class I>
class SharedPointer
{
public:
	SharedPointer () noexcept = default;
	SharedPointer (std::nullptr_t) noexcept {}
	SharedPointer (I* ptr, bool remember = true) noexcept : ptr (ptr)
	{
		if (ptr && remember)
			ptr->remember ();
	}
	SharedPointer (const SharedPointer& other) noexcept : SharedPointer (other.ptr) {}
	template <class T>
	SharedPointer (const SharedPointer<T>& other) noexcept : SharedPointer (other.get ())
	{
	}
	SharedPointer (SharedPointer&& other) noexcept : ptr (std::exchange (other.ptr, nullptr)) {}
	template <class T>
	SharedPointer (SharedPointer<T>&& other) noexcept : ptr (other.take ())
	{
	}
	~SharedPointer () noexcept { reset (); }

	SharedPointer& operator= (I* newPtr) noexcept
	{
		if (newPtr != ptr)
		{
			if (newPtr)
				newPtr->remember ();
			reset ();
			ptr = newPtr;
		}
		return *this;
	}
	SharedPointer& operator= (const SharedPointer& other) noexcept { return *this = other.ptr; }
	template <class T>
	SharedPointer& operator= (const SharedPointer<T>& other) noexcept
	{
		return *this = other.get ();
	}
	SharedPointer& operator= (SharedPointer&& other) noexcept
	{
		if (this != &other)
		{
			reset ();
			ptr = std::exchange (other.ptr, nullptr);
		}
		return *this;
	}
	template <class T>
	SharedPointer& operator= (SharedPointer<T>&& other) noexcept
	{
		reset ();
		ptr = other.take ();
		return *this;
	}

	I* get () const noexcept { return ptr; }
	I* operator-> () const noexcept { return ptr; }
	I& operator* () const noexcept { return *ptr; }
	operator I* () const noexcept { return ptr; }

	/** The held object as T when it is one, as a new shared pointer. */
	template <class T>
	SharedPointer<T> cast () const
	{
		return SharedPointer<T> (dynamic_cast<T*> (ptr));
	}

	/** Releases ownership to the caller without dropping the reference. */
	I* take () noexcept { return std::exchange (ptr, nullptr); }

private:
	void reset () noexcept
	{
		if (auto old = std::exchange (ptr, nullptr))
			old->forget ();
	}

	I* ptr {nullptr};
};

/** Takes over the caller's reference on p. */
template <class I>
inline SharedPointer<I> owned (I* p) noexcept
{
	return SharedPointer<I> (p, false);
}

/** Adds a reference of its own on p. */
template <class I>
inline SharedPointer<I> shared (I* p) noexcept
{
	return SharedPointer<I> (p, true);
}

/** Creates an object and hands its first reference to the returned pointer. */
template <class I, typename... Args>
inline SharedPointer<I> makeOwned (Args&&... args)
{
	return SharedPointer<I> (new I (std::forward<Args> (args)...), false);
}

enum CMessageResult
{
	kMessageUnknown = 0,
	kMessageNotified = 1
};

/** Base of every reference-counted VSTGUI object. */
class CBaseObject : public NonAtomicReferenceCounted
{
public:
	CBaseObject () = default;
	CBaseObject (const CBaseObject&) = default;
	CBaseObject& operator= (const CBaseObject&) = default;
	~CBaseObject () noexcept override = default;

	/** A fresh copy of this object, or null when the class cannot be copied. */
	virtual CBaseObject* newCopy () const { return nullptr; }
	virtual CMessageResult notify (CBaseObject* sender, IdStringPtr message)
	{
		(void)sender;
		(void)message;
		return kMessageUnknown;
	}
};

} // namespace VSTGUI

/** Gives a class the copy operation that CView::newCopy expects. */
#define CLASS_METHODS(name, parent)                                                          \
	VSTGUI::CBaseObject* newCopy () const override { return new name (*this); }

#define CLASS_METHODS_NOCOPY(name, parent)                                                   \
	VSTGUI::CBaseObject* newCopy () const override { return nullptr; }
