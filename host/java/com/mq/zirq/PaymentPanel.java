package com.mq.zirq;

import java.awt.BorderLayout;
import java.util.function.Consumer;
import javax.swing.JComponent;
import javax.swing.JLabel;

// The payment box that stands in for the phone's payment screen: the offer's value, and pay and
// cancel buttons. It closes itself on either answer.
final class PaymentPanel extends DialogPanel {
    private final Consumer<Boolean> paid;

    // `paid` gets true when the player pays, false when he cancels.
    PaymentPanel(int amount, Consumer<Boolean> paid) {
        super("支付");
        this.paid = paid;
        add(new JLabel("充值 " + amount), BorderLayout.CENTER);
    }

    @Override
    JComponent focus() {
        return answerButton();
    }

    @Override
    void answer() {
        pay();
    }

    void pay() {
        give(true);
    }

    @Override
    void cancel() {
        give(false);
    }

    private void give(boolean made) {
        if (isClosed()) return;
        close();
        paid.accept(made);
    }
}
