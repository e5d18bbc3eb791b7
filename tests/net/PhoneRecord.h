#pragma once

namespace nettest {

// A device record with some fields set, one of them from empty text.
template <class Phone>
void fillPhone(Phone* phone, const char* imei)
{
    phone->set_pub("pkg-7");
    phone->set_imei(imei);
    phone->set_version("");
}

// A new device record for a send operation to take over.
template <class Phone>
Phone* phoneRecord(const char* imei)
{
    auto* phone = new Phone;
    fillPhone(phone, imei);
    return phone;
}

} // namespace nettest
