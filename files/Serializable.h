#pragma once
// Objects that write and read themselves through the serializer.

class Serializer;
class DeSerializer;

class CSerializable {
  public:
    virtual void Serialize(Serializer& out) = 0;
    virtual void DeSerialize(DeSerializer& in) = 0;

  protected:
    ~CSerializable() = default;
};

// Objects whose consistency checks ask IsValid.
class CValidatable {
  public:
    virtual bool IsValid() const = 0;

  protected:
    ~CValidatable() = default;
};
