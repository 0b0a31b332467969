local root = {
	plistName = "default/jz_jin_default_left_1.plist",
	frames = {
		{
			frameName = "jz_jin_default_left_1_01.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_1_02.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_1_03.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root