local root = {
	plistName = "default/jz_lanbs_default_bottom_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_default_bottom_2_01.png",
			posX = -28.50,
			posY = 53.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_02.png",
			posX = -28.50,
			posY = 53.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_03.png",
			posX = -28.50,
			posY = 53.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_04.png",
			posX = -28.50,
			posY = 53.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_05.png",
			posX = -20.07,
			posY = 37.57,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_06.png",
			posX = -11.64,
			posY = 21.64,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_07.png",
			posX = -3.21,
			posY = 5.71,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "jz_lanbs_default_bottom_2_08.png",
			posX = -28.50,
			posY = 53.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root