local root = {
	plistName = "xianxi/jz_jin_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_right_2_01.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_02.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_03.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_04.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_05.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_06.png",
			posX = -5.42,
			posY = -14.10,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_07.png",
			posX = 15.16,
			posY = -7.20,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_08.png",
			posX = 35.74,
			posY = -0.30,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_09.png",
			posX = 56.32,
			posY = 6.60,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_10.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root