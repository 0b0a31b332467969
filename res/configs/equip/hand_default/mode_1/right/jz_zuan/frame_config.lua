local root = {
	plistName = "default/jz_zuan_default_right_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_zuan_default_right_1_01.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_1_02.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_1_03.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_1_04.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_1_05.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_1_06.png",
			posX = 99.26,
			posY = 17.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root