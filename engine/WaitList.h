// Tasks suspended until something completes (a scene load, a completion source). Each waiter
// is a node inside its own coroutine frame, so a frame destroyed while waiting unlinks itself.
#pragma once
#include <coroutine>

#include "engine/Task.h"

namespace Engine::Detail {

class WaitList {
public:
    struct Node {
        std::coroutine_handle<> frame;
        const PromiseBase* promise = nullptr;
        Node* prev = nullptr;
        Node* next = nullptr;
        WaitList* list = nullptr;
    };

    WaitList() = default;
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList() {
        for (Node* n = _head; n != nullptr; n = n->next)
            n->list = nullptr;
    }

    void Add(Node& n) {
        n.list = this;
        n.next = nullptr;
        n.prev = _tail;
        if (_tail != nullptr) {
            _tail->next = &n;
        } else {
            _head = &n;
        }
        _tail = &n;
    }
    void Remove(Node& n) {
        if (n.list != this)
            return;
        if (n.prev != nullptr) {
            n.prev->next = n.next;
        } else {
            _head = n.next;
        }
        if (n.next != nullptr) {
            n.next->prev = n.prev;
        } else {
            _tail = n.prev;
        }
        n.list = nullptr;
        n.prev = n.next = nullptr;
    }
    /// Resumes every waiter in the order it started waiting (cancelled ones are skipped).
    void ResumeAll() {
        while (_head != nullptr) {
            Node* n = _head;
            Remove(*n);
            ResumeFrame(n->frame, n->promise);
        }
    }
    bool Empty() const { return _head == nullptr; }

private:
    Node* _head = nullptr;
    Node* _tail = nullptr;
};

class WaitListAwaiter {
public:
    WaitListAwaiter(WaitList& list, bool ready) : _list(&list), _ready(ready) {}
    WaitListAwaiter(const WaitListAwaiter&) = delete;
    WaitListAwaiter& operator=(const WaitListAwaiter&) = delete;
    ~WaitListAwaiter() {
        if (_node.list != nullptr)
            _node.list->Remove(_node);
    }
    bool await_ready() const { return _ready; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        RequireEnginePromise<P>();
        _node.frame = frame;
        _node.promise = &frame.promise();
        _list->Add(_node);
    }
    void await_resume() const {}

private:
    WaitList* _list;
    bool _ready;
    WaitList::Node _node;
};

}  // namespace Engine::Detail
