package com.mq.zirq;

import java.awt.BorderLayout;
import java.awt.FlowLayout;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JLabel;
import javax.swing.JPanel;

// The payment box that stands in for the phone's payment screen: the offer's value, and pay and
// cancel buttons. It closes itself on either answer.
final class PaymentPanel extends DialogPanel {
    private final Consumer<Boolean> answer;
    private final JButton pay = new JButton("支付");

    // `answer` gets true when the player pays, false when he cancels.
    PaymentPanel(int amount, Consumer<Boolean> answer) {
        super(new BorderLayout(8, 8));
        this.answer = answer;
        pay.addActionListener(event -> pay());
        JButton cancel = new JButton("取消");
        cancel.addActionListener(event -> cancel());
        JPanel buttons = new JPanel(new FlowLayout(FlowLayout.RIGHT));
        buttons.add(pay);
        buttons.add(cancel);
        setBorder(BorderFactory.createEmptyBorder(8, 8, 8, 8));
        add(new JLabel("充值 " + amount), BorderLayout.CENTER);
        add(buttons, BorderLayout.SOUTH);
    }

    @Override
    JComponent focus() {
        return pay;
    }

    void pay() {
        give(true);
    }

    @Override
    void cancel() {
        give(false);
    }

    private void give(boolean paid) {
        if (isClosed()) return;
        close();
        answer.accept(paid);
    }
}
