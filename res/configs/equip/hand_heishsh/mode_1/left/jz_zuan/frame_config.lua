local root = {
	plistName = "default/jz_zuan_default_left_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_zuan_default_left_1_01.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_1_02.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_1_03.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root